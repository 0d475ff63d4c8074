#pragma once
// Placeholder; the database tool lands with its own change.
namespace imagomet::kova {
int uruchom(int argc, char **argv);
}
