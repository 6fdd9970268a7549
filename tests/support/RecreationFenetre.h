#pragma once
// The native window of a shown top-level widget made again as Qt does when a child needs another
// kind of surface (a web view): destroyed, created anew without its state, then shown.
#include <QWidget>
#include <QWindow>

namespace vttest {

namespace detail {
struct AccesRecreation : QWidget {
    static void Recree(QWidget* fenetre)
    {
        // Members of QWidget reached through their protected access from a derived class.
        (fenetre->*(&AccesRecreation::destroy))(true, true);
        (fenetre->*(&AccesRecreation::create))(0, true, true);
    }
};
} // namespace detail

inline void RecreeFenetreNative(QWidget* fenetre)
{
    const bool visible = fenetre->isVisible();
    detail::AccesRecreation::Recree(fenetre);
    if (visible && fenetre->windowHandle())
        fenetre->windowHandle()->setVisible(true);
}

} // namespace vttest
