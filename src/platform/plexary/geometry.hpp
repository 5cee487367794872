// Points and rectangles in diagram coordinates, in which y grows downwards.
#pragma once

namespace diagram {

template <class T>
struct PointTemplate {
    T x{};
    T y{};

    bool operator==(PointTemplate const&) const = default;
};

/// x and y are the top left corner.
template <class T>
struct RectTemplate {
    T x{};
    T y{};
    T width{};
    T height{};

    bool operator==(RectTemplate const&) const = default;
};

}  // namespace diagram
