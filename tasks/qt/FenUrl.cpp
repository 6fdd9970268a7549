#include "tasks/qt/FenUrl.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"

namespace {
namespace tx = textes::taches;
}

TFenUrl::TFenUrl(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreUrl, "Url")
{
    resize(520, 220);
    btnURL = new QPushButton(plat::VersQString(tx::BoutonUrl), this);
    btnURL->setObjectName("btnURL");
    memoAffUrl = CreeMemoFormule(this, "memoAffUrl");
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(btnURL, 0, Qt::AlignTop);
    ligne->addWidget(memoAffUrl, 1);
    Corps()->addLayout(ligne);
    connect(btnURL, &QPushButton::clicked, this, &TFenUrl::btnURLClick);
    if (const TtplBlocQRB* bloc = BlocExistant())
        url_ = bloc->LitParametre("Url");
    memoAffUrl->setPlainText(plat::VersQString(url_));
}

void TFenUrl::btnURLClick()
{
    if (EditeFormule(url_, false))
        memoAffUrl->setPlainText(plat::VersQString(url_));
}

bool TFenUrl::VerifieParametres(const std::string&)
{
    if (!url_.empty())
        return true;
    plat::Messages().Information(tx::TitreApplication, tx::UrlObligatoire);
    return false;
}

void TFenUrl::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("Url", url_);
}
