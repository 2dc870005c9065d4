#include "InAppShareSheet.h"

#include "Navigation.h"

void InAppShareSheet::share(const QString& text)
{
    m_services.navigation.present(new ShareSheetViewController(text, m_services), true);
}
