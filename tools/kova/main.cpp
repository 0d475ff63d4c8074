#include "KovaBaza.h"

int main(int argc, char **argv) { return imagomet::kova::uruchom(argc, argv); }
