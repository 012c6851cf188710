#pragma once

// The helper lives in the shell, where the play modes can use it too.
#include "game/shell/SetShown.h"
