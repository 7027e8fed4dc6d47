// The test program's sources share GoogleTest and GoogleMock besides the standard headers.
#include "std.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
