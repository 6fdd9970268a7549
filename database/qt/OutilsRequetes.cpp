#include "database/qt/OutilsRequetes.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/qt/QtPlatform.h"

namespace outils_bdd {

QPushButton* Bouton(const QString& nom, std::string_view texte, std::string_view bulle)
{
    auto* b = new QPushButton(plat::VersQString(texte));
    b->setObjectName(nom);
    if (!bulle.empty())
        b->setToolTip(plat::VersQString(bulle));
    return b;
}

QCheckBox* Case(const char* nom, std::string_view texte, bool coche)
{
    auto* c = new QCheckBox(plat::VersQString(texte));
    c->setObjectName(nom);
    c->setChecked(coche);
    return c;
}

} // namespace outils_bdd
