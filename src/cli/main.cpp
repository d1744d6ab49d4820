#include <cstdio>
#include <string>

// Command-line companion: reads, writes and reports day files.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: orvanel-cli show|totals|add|import|foods|print ...\n");
    return 2;
  }
  std::fprintf(stderr, "orvanel-cli: unknown command '%s'\n", argv[1]);
  return 2;
}
