#include "models/qt/OutilsAssistants.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Identifiants.h"
#include "models/Textes.h"
#include "platform/qt/QtPlatform.h"
#include "zones/ContenusZones.h"

namespace tmo = textes::modeles;

namespace assistants {

namespace {

QString Q(std::string_view t)
{
    return plat::VersQString(t);
}

int Entier(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

std::string NormaliseIdentifiant(const QString& texte)
{
    std::string id = plat::DepuisQString(texte.trimmed().toUpper());
    if (!id.empty())
        NormaliseNomFichier(id);
    return id;
}

ChampsZone::ChampsZone(QFormLayout* f, const TEditionContenu& e, bool vertical)
{
    edtId = new QLineEdit(plat::VersQString(e.Id));
    edtPositionGauche = new QLineEdit(QString::number(e.Gauche));
    edtPositionHaut = new QLineEdit(QString::number(e.Haut));
    edtPositionGauche->setValidator(new QIntValidator(edtPositionGauche));
    edtPositionHaut->setValidator(new QIntValidator(edtPositionHaut));
    cboAncrageHorizontal = new QComboBox;
    cboAncrageHorizontal->addItems({Q(tmo::Gauche), Q(tmo::Droite), Q(tmo::GaucheDroite)});
    cboAncrageHorizontal->setCurrentIndex(e.AncrageHorizontal >= 1 && e.AncrageHorizontal <= 3 ? e.AncrageHorizontal - 1 : 0);
    f->addRow(Q(tmo::Identifiant), edtId);
    f->addRow(Q(tmo::PositionGauche), edtPositionGauche);
    f->addRow(Q(tmo::PositionHaut), edtPositionHaut);
    f->addRow(Q(tmo::AncrageHorizontal), cboAncrageHorizontal);
    if (vertical) {
        cboAncrageVertical = new QComboBox;
        cboAncrageVertical->addItems({Q(tmo::Haut), Q(tmo::Bas), Q(tmo::HautBas)});
        cboAncrageVertical->setCurrentIndex(e.AncrageVertical >= 1 && e.AncrageVertical <= 3 ? e.AncrageVertical - 1 : 0);
        f->addRow(Q(tmo::AncrageVertical), cboAncrageVertical);
    }
}

void ChampsZone::Applique(TEditionContenu& e) const
{
    e.Id = NormaliseIdentifiant(edtId->text());
    e.Gauche = Entier(edtPositionGauche);
    e.Haut = Entier(edtPositionHaut);
    e.AncrageHorizontal = cboAncrageHorizontal->currentIndex() + 1;
    if (cboAncrageVertical)
        e.AncrageVertical = cboAncrageVertical->currentIndex() + 1;
}

ListeSimple::ListeSimple(QWidget* parent) : QWidget(parent)
{
    lstElements = new QListWidget;
    edtElement = new QLineEdit;
    btnAjouter = new QPushButton(Q(tmo::Ajouter));
    btnSupprimer = new QPushButton(Q(tmo::Supprimer));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(edtElement, 1);
    boutons->addWidget(btnAjouter);
    boutons->addWidget(btnSupprimer);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(lstElements);
    l->addLayout(boutons);
}

} // namespace assistants
