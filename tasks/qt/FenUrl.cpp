/*
 * Edits one formula held in url_, which is loaded from the block's "Url" parameter, changed
 * through the formula field, refused when empty and written back under the same key.
 */
#include "tasks/qt/FenUrl.h"

#include "platform/Messages.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"

namespace {
namespace tx = textes::taches;
}

TFenUrl::TFenUrl(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreUrl, MotTypeLien(code_lien::Url))
{
    resize(520, 220);
    // Read before the field is created, since the field is given the address of url_.
    if (const TtplBlocQRB* bloc = BlocExistant())
        url_ = bloc->LitParametre("Url");
    AjouteChampFormule(tx::BoutonUrl, "btnURL", "memoAffUrl", &url_, false);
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
