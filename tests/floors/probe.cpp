// A file of the floor that its probe target links, holding one include: PROBED_HEADER.
#include PROBED_HEADER
