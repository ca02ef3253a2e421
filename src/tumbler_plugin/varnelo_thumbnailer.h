#pragma once

// Tumbler's thumbnailer for icon files: it runs the command of Varnelo's thumbnailer entry, as
// tumbler's own plugin runs the other entries, but ranked by a priority of its own.
#include <tumbler/tumbler.h>

G_BEGIN_DECLS

struct VarneloThumbnailer {
  TumblerAbstractThumbnailer parent;
  gchar* exec;  // the entry's Exec line
};
struct VarneloThumbnailerClass {
  TumblerAbstractThumbnailerClass parent;
};

GType varnelo_thumbnailer_get_type();
#define VARNELO_TYPE_THUMBNAILER (varnelo_thumbnailer_get_type())
void varnelo_thumbnailer_register(TumblerProviderPlugin* plugin);

G_END_DECLS
