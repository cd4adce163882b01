// The program of every model library's link check: it does nothing, for the link is the check.
int main() { return 0; }
