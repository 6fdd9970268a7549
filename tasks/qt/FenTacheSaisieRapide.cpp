/*
 * Edits a quick-entry task by combining form fields with a list of input definitions kept in
 * objets_. The constructor sets defaults, then replaces them from the existing block if there is
 * one. The parameters button opens a second dialog that works on copies, and its result reaches
 * objets_ and p_ only on OK. Nothing goes into the block until EcritParametres, which rewrites the
 * window settings and then the whole numbered series.
 */
#include "tasks/qt/FenTacheSaisieRapide.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Nombres.h"
#include "inspector/qt/FSaisieRapide.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "steps/qt/OutilsEditeurs.h"
#include "tasks/TextesFichiersSaisie.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tf = textes::fichiers_saisie;
namespace oe = outils_editeurs;
constexpr std::string_view Serie = "ZoneSaisie";
// Index of the caller-coordinates entry in cboPosition; it must follow the order in which the
// constructor fills that list.
constexpr int Positionne = 1;

// A stored size as shown: its leading digits, at least 50.
QString TailleAffichee(const std::string& stockee)
{
    // A stored "30" is shown as 50, while "350" stays 350.
    return QString::number(std::max<std::int32_t>(50, ConvertitAnsiEnEntier(stockee)));
}

// A typed size as written: its leading digits, at least 200.
std::string TailleEcrite(const QLineEdit* edit)
{
    // The floor applies when writing, not while typing: a typed 150 stays on screen but is written
    // as "200".
    return FormateEntier(std::max<std::int32_t>(200, ConvertitAnsiEnEntier(plat::DepuisQString(edit->text()))));
}

// True for "ZoneSaisie" followed by digits only.
bool CleDeLaSerie(std::string_view cle)
{
    // The strict size test rejects a bare "ZoneSaisie", which all_of would otherwise accept
    // because it is true on an empty range. "ZoneSaisie12" matches, "ZoneSaisieA" does not.
    return cle.size() > Serie.size() && cle.substr(0, Serie.size()) == Serie &&
           std::all_of(cle.begin() + static_cast<std::ptrdiff_t>(Serie.size()), cle.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Every parameter of the series removed, whatever its number.
void SupprimeSerie(TtplBlocQRB& bloc)
{
    // The keys are copied out first and removed in a second loop, so bloc.Enfants is not changed
    // while it is being walked.
    std::vector<std::string> cles;
    for (const auto& e : bloc.Enfants)
        if (e && e->Type == QRB_PARAMETRE)
            if (const auto& cle = CommeElement<TParametreType1QRB>(e)->Cle; CleDeLaSerie(cle))
                cles.push_back(cle);
    for (const std::string& cle : cles)
        bloc.SupprimeParametre(cle);
}

} // namespace

TFenTacheSaisieRapide::TFenTacheSaisieRapide(QWidget* proprietaire, const std::string* cle, std::string* recepteur,
                                             TServicePHPExterne& phpExterne)
    : TFenLienBase(proprietaire, cle, recepteur, tf::TitreSaisieRapide, MotTypeLien(code_lien::SaisieRapide)),
      phpExterne_(phpExterne)
{
    resize(520, 260);
    edtTitreFenetre = oe::Edit(this, "edtTitreFenetre");
    edtHauteurFenetre = oe::EditChiffres(this, "edtHauteurFenetre");
    edtHauteurFenetre->setText("200");
    edtLargeurFenetre = oe::EditChiffres(this, "edtLargeurFenetre");
    edtLargeurFenetre->setText("500");
    cboPosition = oe::Liste(this, "cboPosition", {tf::CentreEcran, tf::CoordonneesAppelant});
    cboPosition->setCurrentIndex(0);
    auto* grille = new QGridLayout;
    const auto ligne = [this, grille](int n, std::string_view libelle, QWidget* champ, bool pixels) {
        grille->addWidget(new QLabel(plat::VersQString(libelle), this), n, 0);
        grille->addWidget(champ, n, 1);
        if (pixels)
            grille->addWidget(new QLabel(plat::VersQString(tf::Pixels), this), n, 2);
    };
    ligne(0, tf::TitreFenetre, edtTitreFenetre, false);
    ligne(1, tf::HauteurFenetre, edtHauteurFenetre, true);
    ligne(2, tf::LargeurFenetre, edtLargeurFenetre, true);
    ligne(3, tf::PositionFenetre, cboPosition, false);
    Corps()->addLayout(grille);
    QPushButton* btnParametres = BoutonTache(this, tf::ParametresSaisieRapide, "btnParametresSaisieRapide");
    Corps()->addWidget(btnParametres, 0, Qt::AlignLeft);
    connect(btnParametres, &QPushButton::clicked, this, &TFenTacheSaisieRapide::btnParametresSaisieRapideClick);

    const TtplBlocQRB* bloc = BlocExistant();
    // A new task stops here and keeps the defaults set above: height 200, width 500, centred.
    if (!bloc)
        return;
    cles::LitBloc(*bloc, p_, TParamSaisieRapide::Cles());
    edtTitreFenetre->setText(plat::VersQString(p_.Titre));
    edtHauteurFenetre->setText(TailleAffichee(p_.Hauteur));
    edtLargeurFenetre->setText(TailleAffichee(p_.Largeur));
    // Any stored position other than "POSITIONNE", an empty one included, selects the centred
    // entry.
    cboPosition->setCurrentIndex(p_.Position == "POSITIONNE" ? Positionne : 0);
    std::vector<std::string> lignes;
    // The series is read from number 1 up to the first empty value, so the numbers must follow
    // each other: with 1, 2 and 4 stored, reading ends after 2.
    for (int n = 1;; ++n) {
        std::string l = bloc->LitParametre(std::string(Serie) + std::to_string(n));
        if (l.empty())
            break;
        lignes.push_back(std::move(l));
    }
    objets_ = LitObjetsSaisie(lignes);
}

void TFenTacheSaisieRapide::btnParametresSaisieRapideClick()
{
    // The dialog gets copies of the inputs and of both task keys, so leaving it without OK changes
    // nothing here.
    TListeObjetsSaisie copies = CopieObjetsSaisie(objets_);
    std::string enregistrement = p_.TacheEnregistrement;
    std::string chargement = p_.TacheChargement;
    TFenSaisieRapide dialogue(this, &copies, &enregistrement, &chargement, false, phpExterne_);
    if (dialogue.exec() != ResultatOk)
        return;
    objets_ = std::move(copies);
    p_.TacheEnregistrement = enregistrement;
    p_.TacheChargement = chargement;
}

void TFenTacheSaisieRapide::EcritParametres(TtplBlocQRB& bloc)
{
    p_.Titre = plat::DepuisQString(edtTitreFenetre->text());
    p_.Hauteur = TailleEcrite(edtHauteurFenetre);
    p_.Largeur = TailleEcrite(edtLargeurFenetre);
    p_.Position = cboPosition->currentIndex() == Positionne ? "POSITIONNE" : "CENTRE";
    cles::EcritBloc(bloc, p_, TParamSaisieRapide::Cles());
    // The old series must go before the new one is written. Going from five inputs to three would
    // otherwise leave ZoneSaisie4 and ZoneSaisie5 behind, and the constructor would read them back
    // as inputs.
    SupprimeSerie(bloc);
    const std::vector<std::string> lignes = EcritObjetsSaisie(objets_);
    // Numbering starts at 1 to match the reading loop: lignes[0] becomes ZoneSaisie1.
    for (size_t i = 0; i < lignes.size(); ++i)
        bloc.EcritParametre(std::string(Serie) + std::to_string(i + 1), lignes[i]);
}
