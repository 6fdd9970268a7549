#include "tasks/qt/ControlesTaches.h"

#include <QPushButton>

#include "platform/qt/QtPlatform.h"

QPushButton* BoutonTache(QWidget* parent, std::string_view texte, const char* nom)
{
    auto* b = new QPushButton(plat::VersQString(texte), parent);
    b->setObjectName(nom);
    return b;
}
