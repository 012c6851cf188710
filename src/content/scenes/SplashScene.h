#pragma once

namespace content {

// The loading scene: a backdrop, the title, the bar and its percentage label.
void BuildSplashScene();

}  // namespace content
