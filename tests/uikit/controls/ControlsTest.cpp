#include <gtest/gtest.h>
TEST(Controls, Builds) { SUCCEED(); }
