// tumbler-varnelo-thumbnailer.so: a plugin of tumbler, Thunar's thumbnail service, that makes
// the thumbnails of icon files with Varnelo's thumbnailer. Tumbler loads every plugin of its
// plugin folder at start-up: installing the package is all it takes.
#include <tumbler/tumbler.h>

#include "tumbler_plugin/thumbnailer_provider.h"
#include "tumbler_plugin/varnelo_thumbnailer.h"

namespace {

GType providerTypes[1];

}  // namespace

extern "C" {

G_MODULE_EXPORT void tumbler_plugin_initialize(TumblerProviderPlugin* plugin) {
  if (const gchar* mismatch = tumbler_check_version(TUMBLER_MAJOR_VERSION, TUMBLER_MINOR_VERSION,
                                                    TUMBLER_MICRO_VERSION)) {
    g_warning("Version mismatch: %s", mismatch);
    return;
  }
  varnelo_thumbnailer_register(plugin);
  varnelo_thumbnailer_provider_register(plugin);
  providerTypes[0] = VARNELO_TYPE_THUMBNAILER_PROVIDER;
}

G_MODULE_EXPORT void tumbler_plugin_shutdown() {}

G_MODULE_EXPORT void tumbler_plugin_get_types(const GType** types, gint* count) {
  *types = providerTypes;
  *count = G_N_ELEMENTS(providerTypes);
}

}  // extern "C"
