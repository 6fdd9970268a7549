#include "designer/qt/FenDoublonsId.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"

TFenDoublonsId* FenDoublonsId = nullptr;

TFenDoublonsId::TFenDoublonsId(QWidget* proprietaire) : QWidget(proprietaire, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Doublons détectés sur les identifiants des objets"));
    auto* l = new QVBoxLayout(this);
    auto* avertissement = new QLabel(QString::fromUtf8("Avertissement - des identifiants avec des noms identiques ont "
                                                       "été détectés. Des dysfonctionnements sont possibles."),
                                     this);
    avertissement->setWordWrap(true);
    l->addWidget(avertissement);
    lstDoublons = new QTreeWidget(this);
    lstDoublons->setColumnCount(2);
    lstDoublons->setHeaderLabels({QString::fromUtf8("Identifiant"), QString::fromUtf8("Objet")});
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
