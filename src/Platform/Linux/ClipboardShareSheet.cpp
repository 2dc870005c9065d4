/*
 * Replaces the clipboard's text with the shared text, or does nothing without a clipboard.
 */
#include "ClipboardShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>

void ClipboardShareSheet::share(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}
