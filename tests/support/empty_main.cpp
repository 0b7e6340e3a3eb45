// A program that only has to link.
int main() { return 0; }
