/*
 * Float vectors, colours and 2D maps as plain values, with most of their arithmetic inline. A map
 * comes from Compose or a product, and products act right to left: (m * n).Apply(p) is
 * m.Apply(n.Apply(p)) up to rounding. Depth stays out of the 2x2 part; products add it and Invert
 * negates it.
 */
#pragma once

#include <cmath>

namespace tw {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec2 xy() const { return {x, y}; }

    // t is not clamped: from 0 to 10, t = 2 gives 20.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// RGBA with components from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(Color, Color) = default;
    friend Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    // Alpha is already 0 to 1, unlike the other three: (255, 0, 51) gives 1, 0, 0.2 and alpha 1.
    static Color Rgb255(int r, int g, int b, float a = 1) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a};
    }
};

// A 2D affine map (column-major 2x2 plus translation); z travels alongside unchanged
// by rotation, since everything rotates about the view axis.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float tx = 0, ty = 0;
    float tz = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, as differences between points need.
    Vec2 ApplyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    friend Affine operator*(const Affine& m, const Affine& n) {
        Affine r;
        r.a = m.a * n.a + m.c * n.b;
        r.b = m.b * n.a + m.d * n.b;
        r.c = m.a * n.c + m.c * n.d;
        r.d = m.b * n.c + m.d * n.d;
        // n's offset passes through all of m: with m scaling by 2 and m.tx 10, an n.tx of 3
        // becomes 16.
        Vec2 t = m.Apply({n.tx, n.ty});
        r.tx = t.x;
        r.ty = t.y;
        r.tz = m.tz + n.tz;
        return r;
    }
    // The length of the mapped x axis, so a sign is lost: a scale of -2 reads as 2.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    // Taken from the mapped x axis, so a negative x scale reads as an extra half turn.
    float RotationDegrees() const;
    float Determinant() const { return a * d - b * c; }
    bool Invert(Affine& out) const;

    static Affine Compose(Vec3 position, float rotationDegrees, Vec3 scale);
};

}  // namespace tw
