/*
 * Edits the formulas of two tasks, the sending of an SMS and the start of a Windows program. Each
 * editor keeps its values in `p_`: the constructor loads it from the existing block, the formula
 * fields receive pointers to its members, and EcritParametres writes it back. Reading and writing
 * use the same key table, so both sides stay in step.
 */
#include "tasks/qt/FenSms.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesTachesFiche.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTachesFiche.h"

namespace {
namespace tx = textes::taches;
namespace fx = textes::taches::fiche;

QLabel* Note(QWidget* parent, std::string_view texte)
{
    auto* l = new QLabel(plat::VersQString(texte), parent);
    l->setWordWrap(true);
    return l;
}
} // namespace

TFenSms::TFenSms(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreSms, MotTypeLien(code_lien::Sms))
{
    resize(520, 260);
    if (const TtplBlocQRB* bloc = BlocExistant())
        cles::LitBloc(*bloc, p_, TParamSms::Cles());
    // The fields are given addresses inside `p_`, which lives as long as the dialog. The block is
    // read before, so that they start from the stored formulas.
    ActiveApresDelai({AjouteChampFormule(tx::BoutonTelephone, "btnTelephone", "memTelephone", &p_.NoTelephone, true),
                      AjouteChampFormule(fx::ZoneMessage, "btnMessage", "memMessage", &p_.Message, true)});
}

bool TFenSms::VerifieParametres(const std::string&)
{
    // Only the number is required; an empty message is accepted.
    return ExigeTexte(p_.NoTelephone, tx::TelephoneObligatoire);
}

void TFenSms::EcritParametres(TtplBlocQRB& bloc)
{
    cles::EcritBloc(bloc, p_, TParamSms::Cles());
}

TFenExeWindows::TFenExeWindows(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreExeWindows, MotTypeLien(code_lien::ProgrammeWindows))
{
    resize(560, 300);
    if (const TtplBlocQRB* bloc = BlocExistant())
        cles::LitBloc(*bloc, p_, TParamProgrammeWindows::Cles());
    // As above, `p_` must be loaded before its members are handed to the fields.
    AjouteChampFormule(fx::NomProgramme, "btnNomExecutable", "MemoAffNomExecutable", &p_.NomExecutable, true);
    Corps()->addWidget(Note(this, fx::ExempleProgramme));
    AjouteChampFormule(fx::Parametres, "btnArguments", "MemoAffArguments", &p_.Parametres, true);
    Corps()->addWidget(Note(this, fx::ExempleFichier));
    Corps()->addWidget(Note(this, fx::NoteWindows));
}

void TFenExeWindows::EcritParametres(TtplBlocQRB& bloc)
{
    cles::EcritBloc(bloc, p_, TParamProgrammeWindows::Cles());
}
