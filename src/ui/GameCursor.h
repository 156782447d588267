// The pointer shape a frame asks for. The controller resets its cursor value to the arrow at
// every mouse move, hands it to the controls of the scene, and applies what they left in it.
#pragma once

constexpr int crDefault = 0;
constexpr int crNone = -1;
constexpr int crHandPoint = -21;

// Hit tests of the controls include the right and bottom edges.
inline bool InsideBox(int x, int y, int left, int top, int width, int height)
{
    return x >= left && x <= left + width && y >= top && y <= top + height;
}
