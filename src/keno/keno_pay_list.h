#pragma once
// The keno pay list: for each spot count n, 1 to 10, the count itself and
// then the pays per coin for 0, 1, ..., n hits.
namespace zelvaro {

inline constexpr int kKenoPayList[] = {
    1,  0, 3,
    2,  0, 0, 15,
    3,  0, 0, 1, 46,
    4,  0, 0, 2, 5, 91,
    5,  0, 0, 0, 3, 12, 810,
    6,  0, 0, 0, 3, 4, 70, 1600,
    7,  0, 0, 0, 1, 6, 21, 400, 7000,
    8,  0, 0, 0, 0, 2, 6, 98, 1652, 10000,
    9,  0, 0, 0, 0, 1, 6, 44, 335, 4700, 10000,
    10, 0, 0, 0, 0, 0, 5, 24, 142, 1000, 4500, 10000,
};

}  // namespace zelvaro
