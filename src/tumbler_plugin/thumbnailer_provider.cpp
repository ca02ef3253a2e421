#include "tumbler_plugin/thumbnailer_provider.h"

#include <memory>

#include "tumbler_plugin/varnelo_thumbnailer.h"

namespace {

constexpr const char* kEntry = "thumbnailers/varnelo.thumbnailer";
constexpr const char* kEntryGroup = "Thumbnailer Entry";
// Tumbler's settings for this thumbnailer are under the name of its type, as for its own.
constexpr const char* kSettingsGroup = "VarneloThumbnailer";
// Above tumbler's image plugin (2), which draws some entries of icon files wrongly and others
// not at all, and below none of the plugins made for other kinds of file.
constexpr gint kPriority = 3;

void providerInterfaceInit(TumblerThumbnailerProviderIface* iface);

}  // namespace

G_DEFINE_DYNAMIC_TYPE_EXTENDED(VarneloThumbnailerProvider, varnelo_thumbnailer_provider,
                               G_TYPE_OBJECT, 0,
                               G_IMPLEMENT_INTERFACE_DYNAMIC(TUMBLER_TYPE_THUMBNAILER_PROVIDER,
                                                             providerInterfaceInit))

namespace {

using KeyFile = std::unique_ptr<GKeyFile, decltype(&g_key_file_free)>;

// The locations a setting KEY lists; none when it is not set.
GSList* locations(GKeyFile* settings, const char* key) {
  gchar** paths = g_key_file_get_string_list(settings, kSettingsGroup, key, nullptr, nullptr);
  GSList* found = tumbler_util_locations_from_strv(paths);
  g_strfreev(paths);
  return found;
}

// The thumbnailer of ENTRY, the installed thumbnailer entry, with tumbler's settings for it.
GObject* thumbnailerOf(GKeyFile* entry) {
  gchar* exec = g_key_file_get_string(entry, kEntryGroup, "Exec", nullptr);
  gchar** mimeTypes = g_key_file_get_string_list(entry, kEntryGroup, "MimeType", nullptr, nullptr);
  if (!exec || !mimeTypes) {
    g_free(exec);
    g_strfreev(mimeTypes);
    return nullptr;
  }
  const KeyFile settings(tumbler_util_get_settings(), g_key_file_free);
  const gint priority =
      g_key_file_has_key(settings.get(), kSettingsGroup, "Priority", nullptr)
          ? g_key_file_get_integer(settings.get(), kSettingsGroup, "Priority", nullptr)
          : kPriority;
  const gint64 maxFileSize =
      g_key_file_get_int64(settings.get(), kSettingsGroup, "MaxFileSize", nullptr);
  GSList* included = locations(settings.get(), "Locations");
  GSList* excluded = locations(settings.get(), "Excludes");
  const gchar* schemes[] = {"file", nullptr};
  GObject* thumbnailer = G_OBJECT(g_object_new(
      VARNELO_TYPE_THUMBNAILER, "uri-schemes", schemes, "mime-types", mimeTypes, "exec", exec,
      "priority", priority, "max-file-size", maxFileSize, "locations", included, "excludes",
      excluded, nullptr));
  g_slist_free_full(included, g_object_unref);
  g_slist_free_full(excluded, g_object_unref);
  g_free(exec);
  g_strfreev(mimeTypes);
  return thumbnailer;
}

// Varnelo's thumbnailer when its entry is installed where the desktop's entries are; none
// otherwise.
GList* thumbnailers(TumblerThumbnailerProvider*) {
  const KeyFile entry(g_key_file_new(), g_key_file_free);
  if (!g_key_file_load_from_data_dirs(entry.get(), kEntry, nullptr, G_KEY_FILE_NONE, nullptr)) {
    return nullptr;
  }
  GObject* thumbnailer = thumbnailerOf(entry.get());
  return thumbnailer ? g_list_append(nullptr, thumbnailer) : nullptr;
}

void providerInterfaceInit(TumblerThumbnailerProviderIface* iface) {
  iface->get_thumbnailers = thumbnailers;
}

}  // namespace

static void varnelo_thumbnailer_provider_class_init(VarneloThumbnailerProviderClass*) {}
static void varnelo_thumbnailer_provider_class_finalize(VarneloThumbnailerProviderClass*) {}
static void varnelo_thumbnailer_provider_init(VarneloThumbnailerProvider*) {}

void varnelo_thumbnailer_provider_register(TumblerProviderPlugin* plugin) {
  varnelo_thumbnailer_provider_register_type(G_TYPE_MODULE(plugin));
}
