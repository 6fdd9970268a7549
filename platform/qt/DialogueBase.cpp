#include "platform/qt/DialogueBase.h"

#include "platform/qt/FenetreEcran.h"
#include "platform/qt/QtPlatform.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QVariant>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace plat {

namespace {

constexpr const char* ProprieteTexteALignes = "vtTexteALignes";

// The last key release seen with a time (key 0: none, or events made without a time).
struct Relachement {
    int touche = 0;
    ulong temps = 0;
};
Relachement gDernierRelachement;

// Whether a held Return may act again and again where `w` takes it: in a text that takes lines,
// each repeat is one more line; anywhere else in a dialog it would press the default button of
// each window in turn (a question the user has not seen answered).
bool EntreeRepeteeUtile(const QWidget* w)
{
    if (!w || !qobject_cast<const QDialog*>(w->window()))
        return true;
    if (w->inherits("QPlainTextEdit") || w->inherits("QTextEdit") || w->inherits("QsciScintillaBase"))
        return true;
    // A control marked so, or a widget of its own (a web view's page takes the keys in a child).
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property(ProprieteTexteALignes).toBool())
            return true;
    return false;
}

// The application's filter of repeated Escape and Return keys.
class FiltreTouchesRepetees : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool entree = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if ((k->key() != Qt::Key_Escape && !entree) || !EstToucheRepetee(*k))
            return false;
        if (entree && EntreeRepeteeUtile(qobject_cast<QWidget*>(objet)))
            return false;
        // Taken here: no shortcut fires on it, and no window sees it.
        e->accept();
        return true;
    }
};

} // namespace

void MarqueTexteALignes(QWidget* w)
{
    w->setProperty(ProprieteTexteALignes, true);
}

bool EstToucheRepetee(const QKeyEvent& k)
{
    if (k.type() == QEvent::KeyRelease) {
        if (k.timestamp() != 0)
            gDernierRelachement = {k.key(), k.timestamp()};
        return k.isAutoRepeat();
    }
    return k.isAutoRepeat() ||
           (k.timestamp() != 0 && k.key() == gDernierRelachement.touche && k.timestamp() == gDernierRelachement.temps);
}

void IgnoreTouchesRepetees()
{
    static QPointer<FiltreTouchesRepetees> filtre;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || filtre)
        return;
    filtre = new FiltreTouchesRepetees(application);
    application->installEventFilter(filtre);
}

TDialogueBase::TDialogueBase(QWidget* proprietaire, Qt::WindowFlags f) : QDialog(proprietaire, f)
{
    setModal(true);
    IgnoreTouchesRepetees();
    GardeEtatARecreation(this);
    // Key preview: every key event of the dialog's controls passes here first.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TDialogueBase::~TDialogueBase()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void TDialogueBase::accept()
{
    if (!ValideOk())
        return;
    QDialog::accept();
}

void TDialogueBase::Precedent()
{
    done(ResultatAbandon);
}

bool TDialogueBase::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == this && (e->type() == QEvent::Show || e->type() == QEvent::Resize)) {
        // Seen before the dialog's own handling, its geometry already set. A dialog that grows
        // is moved back inside the screen; one being shown is centred on its owner by QDialog,
        // inside the screen, unless it was placed: then it is moved inside here.
        if (e->type() == QEvent::Resize || testAttribute(Qt::WA_Moved))
            RameneDansEcran(this);
        // Before QDialog picks, once shown, the first button after the focus as its default.
        if (e->type() == QEvent::Show) {
            echapPresse_ = false;
            FixeBoutonParDefaut();
        }
        return false;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier)
        return false;
    auto* w = qobject_cast<QWidget*>(objet);
    if (EstToucheRepetee(*k))
        return w && w->window() == this;   // neither starts nor completes a cancel
    if (!w || w->window() != this) {
        // Another window takes this Escape: its release, wherever it lands, is not ours.
        if (e->type() == QEvent::KeyPress)
            echapPresse_ = false;
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        echapPresse_ = true;
    } else if (std::exchange(echapPresse_, false)) {
        reject();
    }
    return true;
}

namespace {

// 2 for the dialog's OK, 1 for the forward button of a wizard step, 0 for any other button.
int RangValidation(const QPushButton* b)
{
    const QString nom = b->objectName().toLower();
    const QString texte = b->text().remove(u'&').trimmed().toLower();
    if (nom == u"btnok" || nom == u"btnvalider" || texte == u"ok" || texte == u"valider")
        return 2;
    return nom == u"btnsuivant" || texte == u"suivant" ? 1 : 0;
}

} // namespace

void TDialogueBase::FixeBoutonParDefaut()
{
    QPushButton* ok = nullptr;
    int rang = 0;
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->window() != this)
            continue;   // a button of a window this dialog owns
        if (b->isDefault())
            return;
        if (const int r = b->isVisibleTo(this) ? RangValidation(b) : 0; r > rang) {
            ok = b;
            rang = r;
        }
    }
    if (ok && ok->autoDefault())
        ok->setDefault(true);
}

QHBoxLayout* LigneBoutons(std::initializer_list<QWidget*> boutons)
{
    auto* ligne = new QHBoxLayout;
    ligne->addStretch();
    for (QWidget* b : boutons)
        ligne->addWidget(b);
    return ligne;
}

QPushButton* AjouteBoutonsOkAnnuler(TDialogueBase* dialogue, QBoxLayout* disposition, const char* nomOk,
                                    VueAnsi texteOk, QPushButton** annuler)
{
    auto* ok = new QPushButton(VersQString(texteOk), dialogue);
    ok->setObjectName(nomOk);
    ok->setDefault(true);
    auto* non = new QPushButton(QStringLiteral("Annuler"), dialogue);
    non->setObjectName("btnAnnuler");
    QObject::connect(ok, &QPushButton::clicked, dialogue, &TDialogueBase::accept);
    QObject::connect(non, &QPushButton::clicked, dialogue, &TDialogueBase::reject);
    disposition->addLayout(LigneBoutons({ok, non}));
    if (annuler)
        *annuler = non;
    return ok;
}

std::string TexteChoisi(const QComboBox* liste)
{
    if (liste->isEditable())
        return DepuisQString(liste->currentText());
    return liste->currentIndex() < 0 ? std::string() : DepuisQString(liste->currentText());
}

} // namespace plat
