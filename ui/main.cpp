// The program's main block.
#include "ui/run_game.h"

int main(int argc, char* argv[]) { return ui::runGame(argc, argv); }
