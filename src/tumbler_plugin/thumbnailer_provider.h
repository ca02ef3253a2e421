#pragma once

// What tumbler asks the plugin for: the thumbnailer of Varnelo's installed thumbnailer entry,
// set up from tumbler's settings for it.
#include <tumbler/tumbler.h>

G_BEGIN_DECLS

struct VarneloThumbnailerProvider {
  GObject parent;
};
struct VarneloThumbnailerProviderClass {
  GObjectClass parent;
};

GType varnelo_thumbnailer_provider_get_type();
#define VARNELO_TYPE_THUMBNAILER_PROVIDER (varnelo_thumbnailer_provider_get_type())
void varnelo_thumbnailer_provider_register(TumblerProviderPlugin* plugin);

G_END_DECLS
