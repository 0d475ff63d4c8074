// The translations live in the resources qt_add_resources adds to this library; a static
// library needs one source of its own.
