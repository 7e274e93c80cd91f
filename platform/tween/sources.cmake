# Sources of platform/tween, relative to platform/.
