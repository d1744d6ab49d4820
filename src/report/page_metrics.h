#pragma once

// The page of a printout in device units: its printable size, resolution and the metrics
// of the printer font in use.
struct SPageMetrics {
  int width = 0;   // printable width, from x = 0
  int height = 0;  // printable height, from y = 0
  int dpiX = 0;
  int dpiY = 0;
  int lineHeight = 0;    // LH of the printer font
  int avgCharWidth = 0;  // CW0 of the printer font
};
