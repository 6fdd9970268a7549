/*
 * Edits one script value in a text field, or picks an image file whose bare name becomes that
 * value. The constructor fixes the mode and fills the controls; btnImageAssocieeClick and
 * ChargeApercu then work on travail_, a copy of the image path. The caller's two texts are held by
 * reference and written in Valide, so they must outlive the dialog.
 */
#include "models/qt/FenAssistantParamVariable.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Identifiants.h"
#include "dossier/DossierOuvert.h"
#include "platform/CodePage.h"
#include "platform/DialoguesFichiers.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/ImagesQt.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view ParametreObligatoire = "Paramètre obligatoire"_ansi;

// Returns an empty text when no file is chosen, which btnImageAssocieeClick takes as "change
// nothing".
std::string OuvreFichier(QWidget* proprietaire, const std::string& dossier, const std::string& fichier)
{
    plat::DemandeFichier demande;
    demande.fenetre = proprietaire;
    demande.dialogueSysteme = true;
    demande.filtres = {"Fichiers png (*.png)", "Fichiers jpg (*.jpg)"};
    demande.repertoire = dossier;
    demande.fichier = fichier;
    return plat::ChoisitFichier(demande).value_or(std::string());
}

} // namespace

TFenAssistantParamVariable::TFenAssistantParamVariable(QWidget* proprietaire, std::string& valeur,
                                                       const std::string* infos, const std::string* identifiant,
                                                       const std::string* typeImage, std::string& image)
    : TFenAssistantEtape(proprietaire), valeur_(valeur), image_(image)
{
    setWindowTitle(QString::fromUtf8("Assistant paramètre variable"));
    // A null pointer and a text other than "1" both leave the option off.
    modeImage_ = typeImage && *typeImage == "1";
    identifiant_ = identifiant && *identifiant == "1";
    // Default chooser, replaceable from outside because the member is public.
    ChoixFichier = [this](const std::string& d, const std::string& f) { return OuvreFichier(this, d, f); };
    edtParametre = new QLineEdit(this);
    edtParametre->setObjectName(QStringLiteral("edtParametre"));
    apercuImage = new QLabel(this);
    apercuImage->setObjectName(QStringLiteral("apercuImage"));
    apercuImage->setFixedSize(160, 120);
    apercuImage->setScaledContents(true);
    btnImageAssociee = new QPushButton(QStringLiteral("..."), this);
    btnImageAssociee->setObjectName(QStringLiteral("btnImageAssociee"));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(edtParametre, 1);
    ligne->addWidget(btnImageAssociee);
    Contenu()->addLayout(ligne);
    Contenu()->addWidget(apercuImage);
    connect(btnImageAssociee, &QPushButton::clicked, this, &TFenAssistantParamVariable::btnImageAssocieeClick);

    blocInfos->setVisible(infos != nullptr);
    if (infos)
        AfficheInfos(*infos);
    edtParametre->setText(plat::VersQString(valeur_));
    apercuImage->setVisible(modeImage_);
    btnImageAssociee->setVisible(modeImage_);
    if (modeImage_) {
        // Read-only so that the displayed name and travail_ change together, through the chooser.
        edtParametre->setReadOnly(true);
        travail_ = image_;
        ChargeApercu();
    }
}

void TFenAssistantParamVariable::ChargeApercu()
{
    QImageReader lecteur(plat::QUtf8(plat::CheminSysteme(travail_)));
    // An empty path is not read: it gives a null image, like an unreadable file, and the message
    // below tells the two cases apart. The reader is a named local because RaisonImageIllisible
    // needs it after the failed read.
    const QImage image = travail_.empty() ? QImage() : lecteur.read();
    if (image.isNull()) {
        apercuImage->clear();
        plat::Messages().Information("", travail_.empty() ? std::string("Aucune image <>")
                                                          : plat::RaisonImageIllisible(lecteur, travail_));
        return;
    }
    apercuImage->setPixmap(QPixmap::fromImage(image));
}

void TFenAssistantParamVariable::btnImageAssocieeClick()
{
    const std::string dossier = DossierOuvert ? JoinChemin(DossierOuvert->DonneRepDossier(), "system\\images\\") : "";
    const std::string choisi = ChoixFichier ? ChoixFichier(dossier, travail_) : std::string();
    if (choisi.empty())
        return;
    travail_ = choisi;
    // Keeps what follows the last separator: "C:\a\logo.png" has it at position 4, so the text
    // starts at 5, "logo.png". Without a separator, npos + 1 wraps to 0 and the whole text is
    // kept.
    edtParametre->setText(plat::VersQString(choisi.substr(choisi.find_last_of("\\/") + 1)));
    ChargeApercu();
}

bool TFenAssistantParamVariable::Valide(bool precedent)
{
    // Tested before anything is written, so a refusal leaves the caller's texts as they were.
    if (edtParametre->text().isEmpty() && !precedent) {
        plat::Messages().Information("", ParametreObligatoire);
        return false;
    }
    valeur_ = plat::DepuisQString(edtParametre->text());
    if (identifiant_) {
        valeur_ = plat::MajusculesAnsi(valeur_);
        NormaliseNomFichier(valeur_);
    }
    // Outside picture mode the caller's image path is left untouched.
    if (modeImage_)
        image_ = travail_;
    return true;
}
