#include "models/qt/FAssistantPalette.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Nombres.h"
#include "models/StrPalette.h"
#include "models/Textes.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "zones/ContenusZones.h"
#include "zones/NomsCouleursZone.h"

namespace tmo = textes::modeles;

namespace {

QString Q(std::string_view t)
{
    return plat::VersQString(t);
}

QLineEdit* ChampEntier(int valeur)
{
    auto* e = new QLineEdit(QString::number(valeur));
    e->setValidator(new QIntValidator(0, 100000, e));
    return e;
}

} // namespace

TFenAssistantPalette::TFenAssistantPalette(QWidget* proprietaire, TEditionContenu& edition, TStrPalette& palette)
    : plat::TDialogueBase(proprietaire), edition_(edition), palette_(palette)
{
    setWindowTitle(Q(tmo::TitrePalette));
    auto* f = new QFormLayout;
    Champs = std::make_unique<assistants::ChampsZone>(f, edition, false);
    edtClasseCSS = new QLineEdit(Q(edition.ClasseCSS));
    edtHauteurBouton = ChampEntier(palette.HauteurBouton);
    edtLargeurBouton = ChampEntier(palette.LargeurBouton);
    edtIntervalleBoutons = ChampEntier(palette.IntervalleBoutons);
    edtCoefZoom = new QLineEdit(QString::number(static_cast<double>(palette.CoefZoomSmartphone), 'g', 15));
    f->addRow(Q(tmo::ClasseCSS), edtClasseCSS);
    f->addRow(Q(tmo::HauteurBouton), edtHauteurBouton);
    f->addRow(Q(tmo::LargeurBouton), edtLargeurBouton);
    f->addRow(Q(tmo::IntervalleBoutons), edtIntervalleBoutons);
    f->addRow(Q(tmo::CoefZoom), edtCoefZoom);
    Boutons = new assistants::ListeSimple;
    auto* ok = new QPushButton(Q(tmo::Ok));
    auto* annuler = new QPushButton(Q(tmo::Annuler));
    ok->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(Boutons);
    l->addLayout(plat::LigneBoutons({ok, annuler}));
    Remplit();

    connect(Boutons->btnAjouter, &QPushButton::clicked, this, [this] {
        const std::string nom = plat::DepuisQString(Boutons->edtElement->text().trimmed());
        if (nom.empty())
            return;
        if (!detail::EstNomRelatifSur(nom)) {
            plat::Messages().Information(tmo::TitreInformation, tmo::MsgNomImage);
            return;
        }
        auto b = std::make_unique<TStrItemPalette>();
        b->NomImageAssociee = nom;
        palette_.Boutons.push_back(std::move(b));
        Boutons->edtElement->clear();
        Remplit();
    });
    connect(Boutons->btnSupprimer, &QPushButton::clicked, this, [this] {
        const int i = Boutons->lstElements->currentRow();
        if (i < 0 || i >= static_cast<int>(palette_.Boutons.size()))
            return;
        palette_.Boutons.erase(palette_.Boutons.begin() + i);
        Remplit();
    });
    connect(ok, &QPushButton::clicked, this, &TFenAssistantPalette::accept);
    connect(annuler, &QPushButton::clicked, this, &TFenAssistantPalette::reject);
}

void TFenAssistantPalette::Remplit()
{
    Boutons->lstElements->clear();
    for (const auto& b : palette_.Boutons)
        Boutons->lstElements->addItem(Q(b->NomImageAssociee));
}

bool TFenAssistantPalette::ValideOk()
{
    Champs->Applique(edition_);
    edition_.ClasseCSS = plat::DepuisQString(edtClasseCSS->text().trimmed());
    palette_.HauteurBouton = edtHauteurBouton->text().toInt();
    palette_.LargeurBouton = edtLargeurBouton->text().toInt();
    palette_.IntervalleBoutons = edtIntervalleBoutons->text().toInt();
    bool valide = false;
    const double coef = ConvertitAnsiEnReel(plat::DepuisQString(edtCoefZoom->text()), &valide);
    if (valide && coef > 0 && coef < 1.0e6)
        palette_.CoefZoomSmartphone = static_cast<float>(coef);
    return true;
}
