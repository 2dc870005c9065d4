#include "InAppShareSheet.h"

#include "Navigation.h"

void InAppShareSheet::share(const QString& text, const QUrl& link)
{
    m_services.navigation.present(new ShareSheetViewController(text, link, m_services), true);
}
