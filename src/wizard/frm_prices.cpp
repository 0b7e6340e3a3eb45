#include "wizard/frm_prices.h"

#include "app/ui_texts.h"
#include "app/web.h"
#include "platform/errors.h"

#include <QUrl>

namespace wizard::prices {

namespace {

// The maker's own edition names no partner; the key is compared without regard to letter case.
bool MakersEdition(const QString& partner) { return partner.compare(u"brenzo", Qt::CaseInsensitive) == 0; }

} // namespace

QString Address(const QString& serviceURL, const QString& language, const QString& code, const QString& cover,
                const QString& partner) {
    QUrl page = QUrl(serviceURL).resolved(QUrl(QStringLiteral("prijs.php")));
    page.setScheme(QStringLiteral("https"));
    QString address = page.toString(QUrl::FullyEncoded) + QStringLiteral("?LANG=") + modGlobal::QueryValue(language) +
                      QStringLiteral("&code=") + modGlobal::QueryValue(code) + QStringLiteral("&cover=") +
                      modGlobal::QueryValue(cover);
    if (!MakersEdition(partner)) address += QStringLiteral("&partner=") + modGlobal::QueryValue(partner);
    return address;
}

} // namespace wizard::prices

namespace frmPrices {

void GetPrices(const QString& code, const QString& Cover) {
    platform::Guard g(QStringLiteral("frmPrices:GetPrices"));
    const QString address = g.Value(QString(), [&] {
        return wizard::prices::Address(modGlobal::sServiceURL, modGlobal::sLanguage, code, Cover, modGlobal::sPartner);
    });
    // A browser that cannot be started is told to the user by the opener.
    g.Step([&] { modGlobal::OpenBrowser(address); });
}

} // namespace frmPrices
