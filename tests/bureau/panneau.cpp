// A desktop's top panel: a dock window across the top of the screen, as many
// pixels high as the first argument says (24 by default), reserving that strip
// through _NET_WM_STRUT_PARTIAL. It stays until it is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "panneau : pas de serveur X\n");
    return 1;
  }
  const long hauteur = argc > 1 ? std::atol(argv[1]) : 24;
  const int ecran = DefaultScreen(d);
  const long largeur = DisplayWidth(d, ecran);
  const Window f = XCreateSimpleWindow(d, RootWindow(d, ecran), 0, 0, unsigned(largeur), unsigned(hauteur), 0, 0,
                                       0x404040);
  // Xlib takes format-32 properties as longs, whatever their width on the wire.
  Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
  XChangeProperty(d, f, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&dock), 1);
  long bande[12] = {0, 0, hauteur, 0, 0, 0, 0, 0, 0, largeur - 1, 0, 0};
  XChangeProperty(d, f, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(bande), 12);
  XChangeProperty(d, f, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(bande), 4);
  XStoreName(d, f, "panneau");
  XMapWindow(d, f);
  XFlush(d);
  for (XEvent e;;) XNextEvent(d, &e);
}
