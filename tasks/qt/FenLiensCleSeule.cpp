/*
 * Builds the four task editors that add no control of their own: each public class only fixes the
 * kind code, from which the shared constructor derives the window title and the kind word it hands
 * to TFenLienBase.
 */
#include "tasks/qt/FenLiensCleSeule.h"

#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"

namespace {
namespace tx = textes::taches;

std::string_view Titre(int code)
{
    switch (code) {
    case code_lien::NavigationRetour: return tx::TitreNavRetour;
    case code_lien::HistoNavigation: return tx::TitreHistoNavigation;
    case code_lien::AProposDe: return tx::TitreAProposDe;
    // Deconnexion lands here, and so would a code outside the four: a fifth kind needs its own
    // case or it shows the log-out title.
    default: return tx::TitreDeconnexion;
    }
}
} // namespace

// The result of DonneTypeLien is dereferenced at once, so `code` must be one it knows.
TFenLienCleSeule::TFenLienCleSeule(QWidget* proprietaire, const std::string* cle, std::string* recepteur, int code)
    : TFenLienBase(proprietaire, cle, recepteur, Titre(code), DonneTypeLien(code)->Mot)
{
    resize(420, 110);
}

TFenNavRetour::TFenNavRetour(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienCleSeule(proprietaire, cle, recepteur, code_lien::NavigationRetour)
{
}

TFenAffHistoNavigation::TFenAffHistoNavigation(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienCleSeule(proprietaire, cle, recepteur, code_lien::HistoNavigation)
{
}

TFenAffichageAProposDe::TFenAffichageAProposDe(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienCleSeule(proprietaire, cle, recepteur, code_lien::AProposDe)
{
}

TFenDeconnexion::TFenDeconnexion(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienCleSeule(proprietaire, cle, recepteur, code_lien::Deconnexion)
{
}
