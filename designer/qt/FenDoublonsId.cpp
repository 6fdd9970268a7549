#include "designer/qt/FenDoublonsId.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "designer/Textes.h"
#include "platform/qt/QtPlatform.h"

TFenDoublonsId* FenDoublonsId = nullptr;

namespace {

namespace Tx = textes::concepteur;

QString T(std::string_view texte)
{
    return plat::VersQString(texte);
}

} // namespace

TFenDoublonsId::TFenDoublonsId(QWidget* proprietaire) : QWidget(proprietaire, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(T(Tx::TitreDoublons));
    auto* l = new QVBoxLayout(this);
    auto* avertissement = new QLabel(T(Tx::AvertissementDoublons), this);
    avertissement->setWordWrap(true);
    l->addWidget(avertissement);
    lstDoublons = new QTreeWidget(this);
    lstDoublons->setColumnCount(2);
    lstDoublons->setHeaderLabels({T(Tx::Identifiant), T(Tx::Objet)});
    lstDoublons->setRootIsDecorated(false);
    l->addWidget(lstDoublons);
    resize(500, 300);
}

TFenDoublonsId::~TFenDoublonsId()
{
    if (FenDoublonsId == this)
        FenDoublonsId = nullptr;
}

void TFenDoublonsId::AjouteDoublon(const std::string& id, const std::string& texte)
{
    auto* ligne = new QTreeWidgetItem(lstDoublons);
    ligne->setText(0, plat::VersQString(id));
    ligne->setText(1, plat::VersQString(texte));
    lstDoublons->update();
}

void TFenDoublonsId::VideListe()
{
    lstDoublons->clear();
}

void TRapportDoublonsQt::AjouteDoublon(const std::string& id, const std::string& texte)
{
    if (!FenDoublonsId) {
        FenDoublonsId = new TFenDoublonsId();
        FenDoublonsId->show();
    }
    FenDoublonsId->AjouteDoublon(id, texte);
}

void TRapportDoublonsQt::VideListe()
{
    if (FenDoublonsId)
        FenDoublonsId->VideListe();
}
