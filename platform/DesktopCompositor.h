#pragma once

// Whether a compositing manager blends the desktop's windows. Without one a
// window's transparent pixels draw black, so windows draw opaque, without
// shadows and without fades of the whole window.
namespace DesktopCompositor {
bool isRunning();
}
