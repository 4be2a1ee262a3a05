#include "stretch.vert"
