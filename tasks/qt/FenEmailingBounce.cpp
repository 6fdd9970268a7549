/*
 * Fills the body of the shared link editor with five fixed text labels and adds no input, leaving
 * the key to TFenLienBase, which receives the task kind's word here.
 */
#include "tasks/qt/FenEmailingBounce.h"

#include <QLabel>
#include <QVBoxLayout>

#include "tasks/TextesMail.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesMail.h"

TFenEmailingBounce::TFenEmailingBounce(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, textes::mail::TitreBounce, MotTypeLien(code_lien::EmailingBounce))
{
    namespace tx = textes::mail;
    for (std::string_view texte : {tx::Bounce1, tx::Bounce2, tx::Bounce3, tx::Bounce4, tx::Bounce5})
        Corps()->addWidget(LibelleMail(this, texte));
    Corps()->addStretch();
    resize(560, 260);
}
