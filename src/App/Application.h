#pragma once

#include <QUrl>

/// Starting the application.
namespace Application {

/// Names and version that Qt reports (and that the standard locations are derived from).
void setIdentity();

/// The window's QML file.
QUrl mainWindowUrl();

/// Runs the application as `main` is called; returns the exit status.
int run(int argc, char* argv[]);

} // namespace Application
