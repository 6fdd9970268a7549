/*
 * Edits a phone number formula and a choice between two ways of dialling. The constructor loads p_
 * from the existing block and builds the controls from it. The formula field works directly on
 * p_.NoTelephone, while the dialling choice stays in the radio group until EcritParametres copies
 * it into p_ and writes the block.
 */
#include "tasks/qt/FenTelephone.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"

namespace {
namespace tx = textes::taches;
// Position of the telephony entry in the radio group, so it depends on the order of the two labels
// given in the constructor.
constexpr int ViaCTI = 1;
} // namespace

TFenTelephone::TFenTelephone(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreTelephone, MotTypeLien(code_lien::Telephone))
{
    resize(520, 260);
    const TtplBlocQRB* bloc = BlocExistant();
    if (bloc)
        cles::LitBloc(*bloc, p_, TParamTelephone::Cles());
    ActiveApresDelai({AjouteChampFormule(tx::BoutonTelephone, "btnTelephone", "memTelephone", &p_.NoTelephone, true)});
    auto* cadre = new QGroupBox(plat::VersQString(tx::GroupeNumerotation), this);
    grpTypeNumerotation = new TGroupeRadio(
        {plat::VersQString(tx::NumerotationDirecte), plat::VersQString(tx::NumerotationCTI)}, 2, cadre);
    grpTypeNumerotation->setObjectName("grpTypeNumerotation");
    (new QVBoxLayout(cadre))->addWidget(grpTypeNumerotation);
    Corps()->addWidget(cadre);
    grpTypeNumerotation->FixeItemIndex(p_.NumerotationCTI ? ViaCTI : 0);
}

bool TFenTelephone::VerifieParametres(const std::string&)
{
    // Only an empty formula is refused; its content is not examined here.
    if (!p_.NoTelephone.empty())
        return true;
    plat::Messages().Information(tx::TitreApplication, tx::TelephoneObligatoire);
    return false;
}

void TFenTelephone::EcritParametres(TtplBlocQRB& bloc)
{
    p_.NumerotationCTI = grpTypeNumerotation->ItemIndex() == ViaCTI;
    cles::EcritBloc(bloc, p_, TParamTelephone::Cles());
}
