// Precompiled for the test programs with a display.
#include "qt.h"
#include <gtest/gtest.h>
