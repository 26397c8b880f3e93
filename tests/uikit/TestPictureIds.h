// Ids of the test pictures, above every id of the artwork.
#pragma once

// 4 x 2: (0, 0, 255) (0, 0, 254) (1, 0, 255) white / black red (0, 0, 255) (10, 20, 30)
#define IDB_TEST_KEY_PIXELS 9001
// 4 x 2, green 0 128 255 64 / 255 255 0 200
#define IDB_TEST_MASK_PIXELS 9002
// 2 x 1
#define IDB_TEST_SHORT_MASK 9003
