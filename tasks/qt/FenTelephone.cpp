#include "tasks/qt/FenTelephone.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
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
    btnTelephone = new QPushButton(plat::VersQString(tx::BoutonTelephone), this);
    btnTelephone->setObjectName("btnTelephone");
    memTelephone = CreeMemoFormule(this, "memTelephone");
    auto* cadre = new QGroupBox(plat::VersQString(tx::GroupeNumerotation), this);
    grpTypeNumerotation = new TGroupeRadio(
        {plat::VersQString(tx::NumerotationDirecte), plat::VersQString(tx::NumerotationCTI)}, 2, cadre);
    grpTypeNumerotation->setObjectName("grpTypeNumerotation");
    (new QVBoxLayout(cadre))->addWidget(grpTypeNumerotation);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(btnTelephone, 0, Qt::AlignTop);
    ligne->addWidget(memTelephone, 1);
    Corps()->addLayout(ligne);
    Corps()->addWidget(cadre);
    connect(btnTelephone, &QPushButton::clicked, this, &TFenTelephone::btnTelephoneClick);
    ActiveApresDelai({btnTelephone});

    grpTypeNumerotation->FixeItemIndex(0);
    if (const TtplBlocQRB* bloc = BlocExistant()) {
        numero_ = bloc->LitParametre("NoTelephone");
        if (bloc->LitParametre("NumerotationCTI") == "1")
            grpTypeNumerotation->FixeItemIndex(ViaCTI);
    }
    memTelephone->setPlainText(plat::VersQString(numero_));
}

void TFenTelephone::btnTelephoneClick()
{
    if (EditeFormule(numero_, true))
        memTelephone->setPlainText(plat::VersQString(numero_));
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
