#pragma once

/// The web engine behind the application's web pages.
namespace WebEngine {

/// Readies it; called once, before the QGuiApplication is made.
void initialize();

} // namespace WebEngine
