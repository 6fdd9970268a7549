#include "tasks/qt/FenSms.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/BlocsNommes.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesTachesFiche.h"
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
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreSms, "SMS")
{
    resize(520, 260);
    if (const TtplBlocQRB* bloc = BlocExistant()) {
        telephone_ = bloc->LitParametre("NoTelephone");
        message_ = bloc->LitParametre("Message");
    }
    ActiveApresDelai({AjouteChampFormule(tx::BoutonTelephone, "btnTelephone", "memTelephone", &telephone_, true),
                      AjouteChampFormule(fx::ZoneMessage, "btnMessage", "memMessage", &message_, true)});
}

bool TFenSms::VerifieParametres(const std::string&)
{
    return ExigeTexte(telephone_, tx::TelephoneObligatoire);
}

void TFenSms::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("NoTelephone", telephone_);
    blocs_nommes::EcritSiNonVide(bloc, "Message", message_);
}

TFenExeWindows::TFenExeWindows(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, fx::TitreExeWindows, "ExecuteProgrammeWindows")
{
    resize(560, 300);
    if (const TtplBlocQRB* bloc = BlocExistant()) {
        executable_ = bloc->LitParametre("NomExecutable");
        parametres_ = bloc->LitParametre("Parametres");
    }
    AjouteChampFormule(fx::NomProgramme, "btnNomExecutable", "MemoAffNomExecutable", &executable_, true);
    Corps()->addWidget(Note(this, fx::ExempleProgramme));
    AjouteChampFormule(fx::Parametres, "btnArguments", "MemoAffArguments", &parametres_, true);
    Corps()->addWidget(Note(this, fx::ExempleFichier));
    Corps()->addWidget(Note(this, fx::NoteWindows));
}

void TFenExeWindows::EcritParametres(TtplBlocQRB& bloc)
{
    blocs_nommes::EcritSiNonVide(bloc, "NomExecutable", executable_);
    blocs_nommes::EcritSiNonVide(bloc, "Parametres", parametres_);
}
