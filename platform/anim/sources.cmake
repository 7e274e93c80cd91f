# Sources of platform/anim, relative to platform/.
