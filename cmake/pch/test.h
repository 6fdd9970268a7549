// Precompiled for the test programs without a display.
#include "modele.h"
#include <gtest/gtest.h>
