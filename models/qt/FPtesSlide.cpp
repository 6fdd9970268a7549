/*
 * Edits one slide item through working copies: the constructor fills the picture name, the preview
 * and the caption rows from the item, the picture button changes only the name and the preview,
 * and ValideOk writes name and captions back. The item pointer is kept, so the item must outlive
 * the dialog. The slide show is read once, for its picture folder, which the first preview and the
 * file chooser both use.
 */
#include "models/qt/FPtesSlide.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "models/StrSlide.h"
#include "models/Textes.h"
#include "models/qt/OutilsAssistants.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

namespace tmo = textes::modeles;

namespace {

using plat::Q;

} // namespace

TFenPtesSlide::TFenPtesSlide(QWidget* proprietaire, TStrItemSlide* item, TtplBlocQRB* /*bloc*/, const TStrSlide& slide)
    : plat::TDialogueBase(proprietaire), item_(item), repertoire_(slide.DonneRepertoireImages())
{
    setWindowTitle(Q(tmo::TitrePtesSlide));
    btnImageAssociee = new QPushButton(Q(tmo::ImageAssociee));
    btnImageAssociee->setObjectName("btnImageAssociee");
    // Stays disabled until TimerTimer runs, so the timer started at the end of the constructor is
    // what makes the button usable.
    btnImageAssociee->setEnabled(false);
    edtNomImageAssociee = new QLineEdit;
    edtNomImageAssociee->setObjectName("edtNomImageAssociee");
    edtNomImageAssociee->setReadOnly(true);
    apercuImage = new QLabel;
    apercuImage->setObjectName("apercuImage");
    apercuImage->setFixedSize(105, 105);
    apercuImage->setScaledContents(true);
    Langues = new assistants::LignesLangues(false);
    Langues->setObjectName("Langues");
    btnOk = new QPushButton(Q(tmo::OkBouton));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(Q(tmo::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);
    auto* image = new QHBoxLayout;
    image->addWidget(btnImageAssociee);
    image->addWidget(edtNomImageAssociee, 1);
    image->addWidget(apercuImage);
    auto* textes = new QGroupBox(Q(tmo::TextesAffiches));
    (new QVBoxLayout(textes))->addWidget(Langues);
    auto* l = new QVBoxLayout(this);
    l->addLayout(image);
    l->addWidget(textes);
    l->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));

    Langues->Remplit(nullptr, item->Textes);
    NomImageAssociee = item->NomImageAssociee;
    edtNomImageAssociee->setText(Q(NomImageAssociee));
    if (!NomImageAssociee.empty())
        assistants::ChargeImage(apercuImage, repertoire_ + "\\" + NomImageAssociee);

    connect(btnImageAssociee, &QPushButton::clicked, this, &TFenPtesSlide::btnImageAssocieeClick);
    connect(btnOk, &QPushButton::clicked, this, &TFenPtesSlide::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenPtesSlide::reject);
    Timer = assistants::Minuterie200(this, [this] { TimerTimer(); });
    Timer->setObjectName("Timer");
    Timer->start();
}

void TFenPtesSlide::TimerTimer()
{
    // One tick is enough to enable the button, so the timer is stopped at the first.
    Timer->stop();
    btnImageAssociee->setEnabled(true);
}

void TFenPtesSlide::btnImageAssocieeClick()
{
    plat::DemandeFichier demande;
    demande.fenetre = this;
    demande.repertoire = repertoire_ + "\\";
    demande.filtres = {"png (*.png)", "jpg (*.jpg)"};
    demande.fichier = NomImageAssociee;
    const std::optional<std::string> chemin = plat::ChoisitFichier(demande);
    // A cancelled choice leaves the name, the field and the preview as they were.
    if (!chemin)
        return;
    // Only the part after the last '/' is kept, since the constructor joins the name to the
    // picture folder: "/img/a.png" gives "a.png". Without a '/', npos + 1 wraps to 0 and the whole
    // string stays.
    NomImageAssociee = chemin->substr(chemin->find_last_of('/') + 1);
    edtNomImageAssociee->setText(Q(NomImageAssociee));
    assistants::ChargeImage(apercuImage, *chemin);
}

bool TFenPtesSlide::ValideOk()
{
    // Tested before either write, so a refused OK leaves the item untouched.
    if (NomImageAssociee.empty()) {
        plat::Messages().Information(tmo::TitreInformation, tmo::MsgImageObligatoire);
        return false;
    }
    item_->NomImageAssociee = NomImageAssociee;
    Langues->Applique(nullptr, item_->Textes);
    return true;
}
