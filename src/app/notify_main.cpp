// boleia-notify: started by the game, to post its reminder after it may have quit.
#include "engine/platform/notifications.h"

int main(int argc, char** argv) { return boleia::RunNotifier({argv, argv + argc}); }
