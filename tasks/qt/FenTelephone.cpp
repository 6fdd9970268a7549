#include "tasks/qt/FenTelephone.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"

namespace {
namespace tx = textes::taches;
constexpr int ViaCTI = 1;
} // namespace

TFenTelephone::TFenTelephone(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreTelephone, "Telephone")
{
    resize(520, 260);
    const TtplBlocQRB* bloc = BlocExistant();
    if (bloc)
        numero_ = bloc->LitParametre("NoTelephone");
    ActiveApresDelai({AjouteChampFormule(tx::BoutonTelephone, "btnTelephone", "memTelephone", &numero_, true)});
    auto* cadre = new QGroupBox(plat::VersQString(tx::GroupeNumerotation), this);
    grpTypeNumerotation = new TGroupeRadio(
        {plat::VersQString(tx::NumerotationDirecte), plat::VersQString(tx::NumerotationCTI)}, 2, cadre);
    grpTypeNumerotation->setObjectName("grpTypeNumerotation");
    (new QVBoxLayout(cadre))->addWidget(grpTypeNumerotation);
    Corps()->addWidget(cadre);
    grpTypeNumerotation->FixeItemIndex(bloc && bloc->LitParametre("NumerotationCTI") == "1" ? ViaCTI : 0);
}

bool TFenTelephone::VerifieParametres(const std::string&)
{
    if (!numero_.empty())
        return true;
    plat::Messages().Information(tx::TitreApplication, tx::TelephoneObligatoire);
    return false;
}

void TFenTelephone::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("NoTelephone", numero_);
    if (grpTypeNumerotation->ItemIndex() == ViaCTI)
        bloc.EcritParametre("NumerotationCTI", "1");
    else
        bloc.SupprimeParametre("NumerotationCTI");
}
